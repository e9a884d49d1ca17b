-- Payments: the checkouts the service opens, the payment service's events and
-- what they fulfil. Amounts are decided here, never taken from a client. Every
-- event is applied at most once (by its id) inside one transaction: a failure
-- rolls the whole event back and the next delivery tries again.

create function private.plan_price_cents(p_tier text, p_interval text) returns integer
  language sql immutable
  set search_path = ''
as $$
  select case p_interval
    when 'month' then case p_tier when 'bronze' then 100 when 'silver' then 300
                                  when 'gold' then 600 when 'platinum' then 1300 end
    when 'year' then case p_tier when 'bronze' then 1000 when 'silver' then 3000
                                 when 'gold' then 6000 when 'platinum' then 13000 end
  end
$$;

-- The family bundle is priced per number of children as listed, not computed.
create function private.family_price_cents(p_children integer, p_interval text) returns integer
  language sql immutable
  set search_path = ''
as $$
  select case p_interval
    when 'month' then case p_children when 2 then 2340 when 3 then 3393 when 4 then 4368 when 5 then 5265 end
    when 'year' then case p_children when 2 then 23400 when 3 then 33930 when 4 then 43680 when 5 then 52650 end
  end
$$;

create function private.coaching_price_cents(p_package text) returns integer
  language sql immutable
  set search_path = ''
as $$
  select case p_package when 'per_hour' then 2500 when 'course_8hr' then 18000
                        when 'after_course_half_hour' then 1200 end
$$;

-- What a buyer asked to pay for, as the service priced it. The payment
-- service's events name the checkout in their metadata.
create table public.payment_checkouts (
  id uuid primary key default gen_random_uuid(),
  payer_id uuid references public.profiles (id) on delete cascade, -- null: a visitor buying coaching
  kind text not null check (kind in ('own', 'child', 'family', 'seats', 'coaching')),
  tier text check (tier in ('bronze', 'silver', 'gold', 'platinum')),
  billing_interval text check (billing_interval in ('month', 'year')),
  child_ids uuid[] not null default '{}',
  seats integer check (seats > 0),
  package text check (package in ('per_hour', 'course_8hr', 'after_course_half_hour')),
  unit_amount_cents integer not null check (unit_amount_cents > 0),
  quantity integer not null default 1 check (quantity > 0),
  product text not null,
  description text not null,
  status text not null default 'open' check (status in ('open', 'completed')),
  created_at timestamptz not null default now(),
  completed_at timestamptz,
  check ((kind = 'coaching') = (billing_interval is null))
);
create index payment_checkouts_payer_id_idx on public.payment_checkouts (payer_id);

alter table public.payment_subscriptions
  add column checkout_id uuid unique references public.payment_checkouts (id) on delete set null,
  add column child_ids uuid[] not null default '{}',
  add column cancel_at_period_end boolean not null default false,
  -- The creation time of the last subscription event applied: older ones are stale.
  add column last_event_at timestamptz;

create table public.payment_events (
  id text primary key,
  type text not null,
  created timestamptz not null,
  outcome text not null default '',
  received_at timestamptz not null default now()
);

create table public.payment_invoices (
  id text primary key,
  subscription_id uuid references public.payment_subscriptions (id) on delete set null,
  payer_id uuid references public.profiles (id) on delete set null,
  gross_amount numeric(12, 2) not null check (gross_amount >= 0),
  paid_at timestamptz not null,
  period_end timestamptz
);
create index payment_invoices_subscription_id_idx on public.payment_invoices (subscription_id);

alter table public.commission_ledger
  add column invoice_id text references public.payment_invoices (id) on delete set null;
create unique index commission_ledger_invoice_key on public.commission_ledger (invoice_id, is_sub_agent_bonus)
  where invoice_id is not null;

alter table public.coaching_purchases
  add column checkout_id uuid unique references public.payment_checkouts (id) on delete set null;

-- Backend only: no policy, no grant.
alter table public.payment_checkouts enable row level security;
alter table public.payment_events enable row level security;
alter table public.payment_invoices enable row level security;

-- A plan the payer already pays for and has not cancelled: a second checkout
-- for the same person would bill twice.
create function private.payment_refuse_running(p_payer uuid, p_kinds text[], p_for uuid[], p_message text)
  returns void
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  if exists (select 1 from public.payment_subscriptions s
              where s.payer_id = p_payer and s.kind = any (p_kinds) and s.status = 'active'
                and (p_for is null or s.child_ids && p_for)) then
    raise exception '%', p_message using errcode = '23505';
  end if;
end
$$;

create function private.linked_children(p_parent uuid, p_children uuid[]) returns text
  language plpgsql stable security definer
  set search_path = ''
as $$
declare
  names text;
begin
  if cardinality(p_children) = 0 or exists (
       select 1 from unnest(p_children) c
        where not exists (select 1 from public.parent_child_links l join public.profiles p on p.id = l.child_id
                           where l.parent_id = p_parent and l.child_id = c and p.role = 'student')) then
    raise exception 'You can only buy for your own children.' using errcode = '42501';
  end if;
  select string_agg(p.display_name, ', ' order by o.n) into names
    from unnest(p_children) with ordinality o (id, n) join public.profiles p on p.id = o.id;
  return names;
end
$$;

-- Opens a checkout for what the caller asks to buy, or refuses with a
-- readable message. `p_user` is null for a visitor (coaching only).
create function private.payment_open_checkout(
  p_user uuid, p_kind text, p_tier text, p_interval text, p_child_ids uuid[], p_seats integer, p_package text)
  returns table (checkout_id uuid, mode text, product text, description text, unit_amount_cents integer,
                 quantity integer, billing_interval text, customer_id text, customer_email text)
  language plpgsql security definer
  set search_path = ''
as $$
declare
  me public.profiles;
  c public.payment_checkouts;
  children uuid[] := coalesce(p_child_ids, '{}');
  names text;
begin
  if p_user is not null then
    select * into me from public.profiles where id = p_user;
  end if;
  if p_kind is distinct from 'coaching' then
    if me.id is null then
      raise exception 'Sign in to buy a plan.' using errcode = '42501';
    end if;
    if p_interval is null or p_interval not in ('month', 'year') then
      raise exception 'Choose "month" or "year".' using errcode = '22023';
    end if;
  end if;
  c.payer_id := me.id;
  c.kind := p_kind;
  c.billing_interval := p_interval;
  c.quantity := 1;
  c.child_ids := '{}';
  if cardinality(children) <> (select count(distinct x) from unnest(children) x) then
    raise exception 'Each child can be chosen once.' using errcode = '22023';
  end if;

  if p_kind = 'own' then
    if me.role = 'parent' then
      raise exception 'Parents buy plans for their children: see "Upgrade a child''s plan".' using errcode = '42501';
    elsif me.role = 'school' then
      raise exception 'Schools buy seats: see "Manage billing".' using errcode = '42501';
    elsif me.role = 'admin' then
      raise exception 'Administrators have no plan to buy.' using errcode = '42501';
    end if;
    if p_tier is null or private.plan_price_cents(p_tier, 'month') is null then
      raise exception 'Choose a plan: bronze, silver, gold or platinum.' using errcode = '22023';
    end if;
    if me.role in ('teacher', 'agent') and p_tier <> 'platinum' then
      raise exception 'Teachers and agents can buy the Platinum plan only.' using errcode = '42501';
    end if;
    perform private.payment_refuse_running(me.id, array['own'], null,
      'You already pay for a plan. Cancel it under "Manage existing subscription" before choosing another.');
    c.tier := p_tier;
    c.unit_amount_cents := private.plan_price_cents(p_tier, p_interval);
    c.product := 'Lumivra ' || initcap(p_tier) || ' plan';
    c.description := 'For ' || me.display_name;
  elsif p_kind = 'child' then
    perform private.require_role(me.id, 'parent');
    if cardinality(children) <> 1 then
      raise exception 'Choose one child.' using errcode = '22023';
    end if;
    if p_tier is null or private.plan_price_cents(p_tier, 'month') is null then
      raise exception 'Choose a plan: bronze, silver, gold or platinum.' using errcode = '22023';
    end if;
    names := private.linked_children(me.id, children);
    perform private.payment_refuse_running(me.id, array['child', 'family'], children,
      'That child already has a plan from you. Cancel it under "Manage existing subscription" first.');
    c.tier := p_tier;
    c.child_ids := children;
    c.unit_amount_cents := private.plan_price_cents(p_tier, p_interval);
    c.product := 'Lumivra ' || initcap(p_tier) || ' plan';
    c.description := 'For ' || names;
  elsif p_kind = 'family' then
    perform private.require_role(me.id, 'parent');
    if cardinality(children) not between 2 and 5 then
      raise exception 'A Family Plan covers 2 to 5 children.' using errcode = '22023';
    end if;
    names := private.linked_children(me.id, children);
    perform private.payment_refuse_running(me.id, array['child', 'family'], children,
      'One of these children already has a plan from you. Cancel it under "Manage existing subscription" first.');
    c.tier := 'platinum';
    c.child_ids := children;
    c.unit_amount_cents := private.family_price_cents(cardinality(children), p_interval);
    c.product := 'Lumivra Family Plan (Platinum, ' || cardinality(children) || ' children)';
    c.description := 'For ' || names;
  elsif p_kind = 'seats' then
    perform private.require_role(me.id, 'school');
    if p_seats is null or p_seats <= 0 then
      raise exception 'Enter a number of seats.' using errcode = '22023';
    end if;
    if p_seats > 10000 then
      raise exception 'Buy at most 10000 seats at a time.' using errcode = '22023';
    end if;
    c.tier := 'platinum';
    c.seats := p_seats;
    c.quantity := p_seats;
    c.unit_amount_cents := private.plan_price_cents('platinum', p_interval);
    c.product := 'Lumivra school seats (Platinum)';
    c.description := 'For ' || me.display_name || ': ' || p_seats || case when p_seats = 1 then ' seat' else ' seats' end;
  elsif p_kind = 'coaching' then
    c.billing_interval := null;
    c.package := p_package;
    c.unit_amount_cents := private.coaching_price_cents(p_package);
    if c.unit_amount_cents is null then
      raise exception 'Unknown coaching package.' using errcode = '22023';
    end if;
    if cardinality(children) > 1 then
      raise exception 'Choose one child.' using errcode = '22023';
    end if;
    if cardinality(children) = 1 then
      if me.id is null or me.role <> 'parent' then
        raise exception 'You can only book coaching for your own children.' using errcode = '42501';
      end if;
      names := private.linked_children(me.id, children);
      c.child_ids := children;
    end if;
    c.product := case p_package
      when 'per_hour' then 'Personal coaching, per hour'
      when 'course_8hr' then 'Personal coaching, full course (8 hours), with 12 months of Platinum'
      else 'After-course coaching, per half hour' end;
    c.description := case when names is not null then 'For ' || names
                          when me.id is not null then 'For ' || me.display_name
                          else 'Personal coaching' end;
  else
    raise exception 'Unknown purchase.' using errcode = '22023';
  end if;

  insert into public.payment_checkouts (payer_id, kind, tier, billing_interval, child_ids, seats, package,
                                        unit_amount_cents, quantity, product, description)
  values (c.payer_id, c.kind, c.tier, c.billing_interval, c.child_ids, c.seats, c.package,
          c.unit_amount_cents, c.quantity, c.product, c.description)
  returning * into c;
  return query
  select c.id, case when c.kind = 'coaching' then 'payment' else 'subscription' end, c.product, c.description,
         c.unit_amount_cents, c.quantity, c.billing_interval,
         (select b.stripe_customer_id from public.billing_customers b where b.profile_id = c.payer_id),
         me.email;
end
$$;

-- The payment-service customer of an account, for its billing page.
create function private.payment_customer(p_user uuid) returns text
  language plpgsql stable security definer
  set search_path = ''
as $$
declare
  customer text;
begin
  select stripe_customer_id into customer from public.billing_customers where profile_id = p_user;
  if customer is null then
    raise exception 'No subscription to manage yet.' using errcode = 'P0002';
  end if;
  return customer;
end
$$;

create function private.payment_remember_customer(p_profile uuid, p_customer text) returns void
  language sql volatile security definer
  set search_path = ''
as $$
  insert into public.billing_customers (profile_id, stripe_customer_id)
  select p_profile, p_customer
   where p_profile is not null and coalesce(p_customer, '') <> ''
  on conflict do nothing
$$;

-- A renewing plan stays on for two days past its period so that a renewal
-- arriving a little late does not drop the tier; a cancelled one ends with it.
create function private.payment_entitled_until(s public.payment_subscriptions) returns timestamptz
  language sql immutable
  set search_path = ''
as $$
  select s.current_period_end + case when s.cancel_at_period_end then interval '0' else interval '2 days' end
$$;

create function private.payment_extend_grants(s public.payment_subscriptions) returns void
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  until timestamptz := private.payment_entitled_until(s);
begin
  if until <= now() then
    delete from public.entitlements where subscription_id = s.id;
  else
    update public.entitlements set ends_at = until
     where subscription_id = s.id and ends_at is distinct from until;
  end if;
end
$$;

-- Called once, when a subscription ends.
create function private.payment_end_grants(s public.payment_subscriptions) returns void
  language plpgsql volatile security definer
  set search_path = ''
as $$
begin
  delete from public.entitlements where subscription_id = s.id;
  if s.kind = 'seats' then
    update public.schools set seat_limit = greatest(0, seat_limit - s.seats) where id = s.payer_id;
  end if;
end
$$;

-- The subscription a checkout started, created by the first event that names
-- it: the payment service does not promise any order of events.
create function private.payment_subscription_for(
  p_provider_id text, p_checkout text, p_customer text, p_at timestamptz)
  returns public.payment_subscriptions
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  s public.payment_subscriptions;
  c public.payment_checkouts;
begin
  if coalesce(p_provider_id, '') = '' then
    return null;
  end if;
  select * into s from public.payment_subscriptions where stripe_subscription_id = p_provider_id for update;
  if found then
    return s;
  end if;
  if coalesce(p_checkout, '') !~ '^[0-9a-fA-F-]{36}$' then
    return null;
  end if;
  select * into c from public.payment_checkouts where id = p_checkout::uuid for update;
  if not found or c.kind = 'coaching' or c.payer_id is null then
    return null;
  end if;
  -- Another event of the same subscription may have created it meanwhile.
  select * into s from public.payment_subscriptions where stripe_subscription_id = p_provider_id for update;
  if found then
    return s;
  end if;
  if exists (select 1 from public.payment_subscriptions where checkout_id = c.id) then
    return null; -- one checkout starts one subscription
  end if;
  insert into public.payment_subscriptions (payer_id, kind, tier, billing_interval, seats, status,
                                            stripe_subscription_id, current_period_end, checkout_id, child_ids)
  values (c.payer_id, c.kind, c.tier, c.billing_interval, c.seats, 'active', p_provider_id,
          p_at + case c.billing_interval when 'year' then interval '1 year' else interval '1 month' end,
          c.id, c.child_ids)
  returning * into s;
  update public.payment_checkouts set status = 'completed', completed_at = now() where id = c.id;
  perform private.payment_remember_customer(c.payer_id, p_customer);
  if c.kind = 'seats' then
    insert into public.schools (id) values (c.payer_id) on conflict do nothing;
    update public.schools set seat_limit = seat_limit + c.seats where id = c.payer_id;
  else
    insert into public.entitlements (user_id, source, tier, ends_at, subscription_id)
    select u, case c.kind when 'own' then 'subscription' when 'child' then 'child_plan' else 'family_plan' end,
           c.tier, private.payment_entitled_until(s), s.id
      from unnest(case when c.kind = 'own' then array[c.payer_id] else c.child_ids end) u
     where exists (select 1 from public.profiles p where p.id = u);
  end if;
  return s;
end
$$;

-- 10 % of what a referred subscriber paid goes to the referring agent, and
-- 1 % (a tenth of that) to the agent who brought that agent in. Bronze plans
-- earn nothing (the agreement's subscriptions are Silver and up).
create function private.payment_commission(
  p_invoice text, s public.payment_subscriptions, p_gross numeric, p_paid_at timestamptz)
  returns void
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  referrer uuid;
  lead uuid;
  month_ date := date_trunc('month', p_paid_at at time zone 'utc')::date;
begin
  if p_gross <= 0 or private.tier_rank(s.tier) < 2 then
    return;
  end if;
  select a.id, a.lead_agent_id into referrer, lead
    from public.profiles p join public.agents a on a.id = p.agent_id
   where p.id = s.payer_id and p.agent_id <> p.id;
  if referrer is null then
    return;
  end if;
  insert into public.commission_ledger (agent_id, subscriber_id, period_month, gross_amount, commission_amount,
                                        is_sub_agent_bonus, invoice_id)
  values (referrer, s.payer_id, month_, p_gross, round(p_gross * 0.10, 2), false, p_invoice)
  on conflict (invoice_id, is_sub_agent_bonus) where invoice_id is not null do nothing;
  if lead is not null and lead <> referrer then
    insert into public.commission_ledger (agent_id, subscriber_id, period_month, gross_amount, commission_amount,
                                          is_sub_agent_bonus, invoice_id)
    values (lead, s.payer_id, month_, p_gross, round(p_gross * 0.01, 2), true, p_invoice)
    on conflict (invoice_id, is_sub_agent_bonus) where invoice_id is not null do nothing;
  end if;
end
$$;

create function private.payment_epoch(p_value text) returns timestamptz
  language sql immutable
  set search_path = ''
as $$
  select case when p_value ~ '^[0-9]{1,12}$' then to_timestamp(p_value::double precision) end
$$;

create function private.payment_coaching_bought(c public.payment_checkouts, p_object jsonb) returns text
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  buyer public.profiles;
  from_ timestamptz;
begin
  if exists (select 1 from public.coaching_purchases where checkout_id = c.id) then
    return 'coaching already recorded';
  end if;
  select * into buyer from public.profiles where id = c.payer_id;
  insert into public.coaching_purchases (package, amount, buyer_email, buyer_name, buyer_id, child_id,
                                         stripe_session_id, checkout_id)
  values (c.package, c.unit_amount_cents / 100.0,
          coalesce(nullif(p_object #>> '{customer_details,email}', ''), buyer.email),
          coalesce(nullif(p_object #>> '{customer_details,name}', ''), nullif(buyer.display_name, '')),
          buyer.id, c.child_ids[1], nullif(p_object ->> 'id', ''), c.id)
  on conflict (stripe_session_id) do nothing;
  update public.payment_checkouts set status = 'completed', completed_at = now() where id = c.id;
  perform private.payment_remember_customer(buyer.id, p_object ->> 'customer');
  -- The full course includes twelve months of Platinum for the buyer, added
  -- after any course months still to run.
  if c.package = 'course_8hr' and buyer.id is not null then
    select greatest(now(), coalesce(max(e.ends_at), now())) into from_
      from public.entitlements e where e.user_id = buyer.id and e.source = 'coaching_course';
    insert into public.entitlements (user_id, source, tier, starts_at, ends_at)
    values (buyer.id, 'coaching_course', 'platinum', from_, from_ + interval '12 months');
  end if;
  return 'coaching recorded';
end
$$;

create function private.payment_checkout_completed(p_object jsonb, p_at timestamptz) returns text
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  c public.payment_checkouts;
  s public.payment_subscriptions;
  checkout text := p_object #>> '{metadata,checkout_id}';
begin
  if coalesce(checkout, '') !~ '^[0-9a-fA-F-]{36}$' then
    return 'unknown checkout';
  end if;
  select * into c from public.payment_checkouts where id = checkout::uuid for update;
  if not found then
    return 'unknown checkout';
  end if;
  if coalesce(p_object ->> 'payment_status', '') <> 'paid' then
    return 'not paid yet';
  end if;
  if c.kind = 'coaching' then
    return private.payment_coaching_bought(c, p_object);
  end if;
  s := private.payment_subscription_for(p_object ->> 'subscription', checkout, p_object ->> 'customer', p_at);
  if s.id is null then
    return 'no subscription';
  end if;
  return 'subscription started';
end
$$;

create function private.payment_subscription_changed(p_object jsonb, p_at timestamptz, p_deleted boolean)
  returns text
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  s public.payment_subscriptions;
  status_ text := coalesce(p_object ->> 'status', '');
  period_end timestamptz := coalesce(private.payment_epoch(p_object ->> 'current_period_end'),
                                     private.payment_epoch(p_object #>> '{items,data,0,current_period_end}'));
  cancel_at timestamptz := private.payment_epoch(p_object ->> 'cancel_at');
  cancelling boolean := coalesce((p_object ->> 'cancel_at_period_end')::boolean, false) or cancel_at is not null;
begin
  s := private.payment_subscription_for(p_object ->> 'id', p_object #>> '{metadata,checkout_id}',
                                        p_object ->> 'customer', p_at);
  if s.id is null then
    return 'unknown subscription';
  end if;
  -- An ended subscription never comes back, whatever arrives after.
  if s.status = 'ended' then
    return 'already ended';
  end if;
  if s.last_event_at is not null and p_at < s.last_event_at then
    return 'stale';
  end if;
  if p_deleted or status_ in ('canceled', 'incomplete_expired', 'unpaid') then
    update public.payment_subscriptions
       set status = 'ended', last_event_at = p_at, updated_at = now()
     where id = s.id
    returning * into s;
    perform private.payment_end_grants(s);
    return 'ended';
  end if;
  if cancel_at is not null then
    period_end := least(coalesce(period_end, cancel_at), cancel_at);
  end if;
  update public.payment_subscriptions
     set cancel_at_period_end = cancelling,
         status = case when cancelling then 'canceled' else 'active' end,
         current_period_end = coalesce(period_end, current_period_end),
         last_event_at = p_at, updated_at = now()
   where id = s.id
  returning * into s;
  perform private.payment_extend_grants(s);
  return case when cancelling then 'cancelling at period end' else 'updated' end;
end
$$;

create function private.payment_invoice_paid(p_object jsonb, p_at timestamptz) returns text
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  s public.payment_subscriptions;
  invoice text := nullif(p_object ->> 'id', '');
  gross numeric := round(coalesce((p_object ->> 'amount_paid')::numeric, 0) / 100, 2);
  paid_at timestamptz := coalesce(private.payment_epoch(p_object #>> '{status_transitions,paid_at}'), p_at);
  period_end timestamptz := private.payment_epoch(p_object #>> '{lines,data,0,period,end}');
begin
  if invoice is null then
    return 'no invoice id';
  end if;
  s := private.payment_subscription_for(
    coalesce(p_object ->> 'subscription', p_object #>> '{parent,subscription_details,subscription}'),
    coalesce(p_object #>> '{subscription_details,metadata,checkout_id}',
             p_object #>> '{parent,subscription_details,metadata,checkout_id}'),
    p_object ->> 'customer', p_at);
  if s.id is null then
    return 'unknown subscription';
  end if;
  insert into public.payment_invoices (id, subscription_id, payer_id, gross_amount, paid_at, period_end)
  values (invoice, s.id, s.payer_id, gross, paid_at, period_end)
  on conflict (id) do nothing;
  if not found then
    return 'invoice already recorded';
  end if;
  if s.status <> 'ended' and period_end is not null and period_end > s.current_period_end then
    update public.payment_subscriptions set current_period_end = period_end, updated_at = now()
     where id = s.id
    returning * into s;
    perform private.payment_extend_grants(s);
  end if;
  perform private.payment_commission(invoice, s, gross, paid_at);
  return 'invoice recorded';
end
$$;

-- Applies one verified event of the payment service; returns what it did.
-- The same event id twice changes nothing the second time.
create function private.payment_apply_event(p_id text, p_type text, p_created timestamptz, p_object jsonb)
  returns text
  language plpgsql volatile security definer
  set search_path = ''
as $$
declare
  result_ text;
  at_ timestamptz := coalesce(p_created, now());
begin
  if coalesce(p_id, '') = '' or jsonb_typeof(p_object) is distinct from 'object' then
    raise exception 'An event needs an id and an object.' using errcode = '22023';
  end if;
  insert into public.payment_events (id, type, created) values (p_id, coalesce(p_type, ''), at_)
  on conflict (id) do nothing;
  if not found then
    return 'duplicate';
  end if;
  result_ := case p_type
    when 'checkout.session.completed' then private.payment_checkout_completed(p_object, at_)
    when 'checkout.session.async_payment_succeeded' then private.payment_checkout_completed(p_object, at_)
    when 'customer.subscription.created' then private.payment_subscription_changed(p_object, at_, false)
    when 'customer.subscription.updated' then private.payment_subscription_changed(p_object, at_, false)
    when 'customer.subscription.deleted' then private.payment_subscription_changed(p_object, at_, true)
    when 'invoice.paid' then private.payment_invoice_paid(p_object, at_)
    when 'invoice.payment_succeeded' then private.payment_invoice_paid(p_object, at_)
    else 'ignored' end;
  update public.payment_events set outcome = result_ where id = p_id;
  return result_;
end
$$;

do $$
declare
  f regprocedure;
begin
  for f in select p.oid::regprocedure from pg_proc p
            where p.pronamespace = 'private'::regnamespace
              and (p.proname like 'payment\_%' or p.proname like '%\_price\_cents' or p.proname = 'linked_children')
  loop
    execute format('revoke execute on function %s from public', f);
    execute format('grant execute on function %s to service_role', f);
  end loop;
end
$$;
