-- Deleting an account stops what it is billed for first. The service asks
-- private.account_billing_to_stop, cancels each subscription with the payment
-- service and only then calls private.delete_account_after_billing with what
-- it cancelled. Once the account is gone nothing on our side names those
-- subscriptions any more, so the order matters: a payment service that cannot
-- be reached leaves the account in place.

-- The caller of a child's deletion must be a parent linked to that student.
create function private.require_own_child(p_parent uuid, p_child uuid) returns void
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_role(p_parent, 'parent');
  if p_child is null or not exists (select 1 from public.parent_child_links l
                                      join public.profiles p on p.id = l.child_id
                                     where l.parent_id = p_parent and l.child_id = p_child
                                       and p.role = 'student') then
    raise exception 'You can only delete the accounts of your own children.' using errcode = '42501';
  end if;
end
$$;

create or replace function private.delete_child_account(p_parent uuid, p_child uuid) returns setof text
  language plpgsql security definer
  set search_path = ''
as $$
begin
  perform private.require_own_child(p_parent, p_child);
  return query select * from private.delete_account(p_child);
end
$$;

-- The payment-service subscriptions that would go on billing once `p_user`'s
-- account is deleted: those it pays for and, when its parent `p_parent`
-- deletes it, the parent's child plans for this child alone. A family plan
-- covering the child is left running for the other children in it.
create function private.account_billing_to_stop(p_user uuid, p_parent uuid) returns setof text
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  if p_parent is not null then
    perform private.require_own_child(p_parent, p_user);
  end if;
  if not exists (select 1 from auth.users where id = p_user) then
    raise exception 'No account for this user.' using errcode = 'P0002';
  end if;
  return query
    select s.stripe_subscription_id from public.payment_subscriptions s
     where s.status in ('pending', 'active') and s.stripe_subscription_id is not null
       and (s.payer_id = p_user
            or (p_parent is not null and s.payer_id = p_parent and s.kind = 'child' and s.child_ids = array[p_user]))
     order by s.created_at, s.id;
end
$$;

-- Deletes `p_user` (as its parent `p_parent`, when given) once the payment
-- service has cancelled `p_stopped`. Those end here at once, as the payment
-- service's own event may only arrive after the account is gone. A plan that
-- started after the list was taken refuses the deletion with 40001, and the
-- service starts over; the profile stays locked until commit, so none can
-- start in between.
create function private.delete_account_after_billing(p_user uuid, p_parent uuid, p_stopped text[])
  returns void
  language plpgsql security definer
  set search_path = ''
as $$
declare
  s public.payment_subscriptions;
begin
  if p_parent is not null then
    perform private.require_own_child(p_parent, p_user);
  end if;
  perform 1 from public.profiles where id = p_user for update;
  if exists (select 1 from private.account_billing_to_stop(p_user, p_parent) r (id)
              where r.id <> all (coalesce(p_stopped, '{}'))) then
    raise exception 'A plan started while the account was being deleted.' using errcode = '40001';
  end if;
  for s in select * from public.payment_subscriptions
            where stripe_subscription_id = any (coalesce(p_stopped, '{}')) and status <> 'ended'
              and (payer_id = p_user or (payer_id = p_parent and kind = 'child' and child_ids = array[p_user]))
            for update
  loop
    update public.payment_subscriptions set status = 'ended', updated_at = now() where id = s.id
    returning * into s;
    perform private.payment_end_grants(s);
  end loop;
  if p_parent is null then
    perform private.delete_account(p_user);
  else
    perform private.delete_child_account(p_parent, p_user);
  end if;
end
$$;

-- The sandbox's cancellation through its API: the plan ends now rather than at
-- the end of its period. One that is gone already is left as it is.
create function private.sandbox_end_subscription(p_subscription text, p_at timestamptz) returns setof jsonb
  language plpgsql volatile
  set search_path = ''
as $$
declare
  sub private.sandbox_subscriptions;
begin
  update private.sandbox_subscriptions
     set status = 'canceled', cancel_at_period_end = false, current_period_end = least(current_period_end, p_at)
   where id = p_subscription and status = 'active'
  returning * into sub;
  if found then
    return next private.sandbox_event('customer.subscription.deleted', p_at, private.sandbox_subscription_object(sub));
  end if;
end
$$;

revoke execute on function private.sandbox_end_subscription(text, timestamptz) from public;
grant execute on function private.sandbox_end_subscription(text, timestamptz) to service_role;
revoke execute on function private.require_own_child(uuid, uuid) from public;
revoke execute on function private.account_billing_to_stop(uuid, uuid) from public;
revoke execute on function private.delete_account_after_billing(uuid, uuid, text[]) from public;
grant execute on function private.require_own_child(uuid, uuid) to service_role;
grant execute on function private.account_billing_to_stop(uuid, uuid) to service_role;
grant execute on function private.delete_account_after_billing(uuid, uuid, text[]) to service_role;
