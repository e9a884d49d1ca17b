-- Row rules decide whose profile a caller reads (its own, the students who
-- accepted its class, its children, its school's members, its referrals);
-- column privileges decide what of it. Nobody reads "email" or
-- "stripe_customer_id" through the table any more, not even of their own row:
-- the signed-in user's e-mail comes from the account (/auth/v1/user), and
-- administrators read e-mails through their procedures. A column added later
-- is unreadable until granted here.
revoke select on public.profiles from anon, authenticated;
grant select (id, role, display_name, unique_code, tier, tier_is_permanent, is_test_account, can_switch_roles,
              must_reset_password, agent_id, xp_total, is_agent, preferred_language, created_at)
  on public.profiles to anon, authenticated;

-- The agent referrals list of the administration screens (profiles with an
-- agent), e-mail included.
create function public.admin_agent_referrals()
  returns table (id uuid, display_name text, email text, tier text, role text, agent_id uuid, created_at timestamptz)
  language plpgsql stable security definer
  set search_path = ''
as $$
begin
  perform private.require_admin();
  return query
  select p.id, p.display_name, p.email, p.tier, p.role, p.agent_id, p.created_at
    from public.profiles p
   where p.agent_id is not null
   order by p.created_at, p.id;
end
$$;

revoke execute on function public.admin_agent_referrals() from public;
grant execute on function public.admin_agent_referrals() to authenticated, service_role;
